// How each screen is shown in the documentation's pictures: the state it is brought into
// after it opens (see Screenshot in app/screens.h).
#pragma once

#include "app/screens.h"

namespace numiko {

bool stageGeneral(QDialog& screen, const SavePicture& save);
bool stageScientific(QDialog& screen, const SavePicture& save);
bool stageFinancial(QDialog& screen, const SavePicture& save);
bool stageConversion(QDialog& screen, const SavePicture& save);
bool stageEquation(QDialog& screen, const SavePicture& save);
bool stageProgramming(QDialog& screen, const SavePicture& save);

}  // namespace numiko
