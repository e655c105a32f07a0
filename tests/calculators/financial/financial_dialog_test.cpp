#include "calculators/financial/financial_dialog.h"
#include <gtest/gtest.h>
