// A matrix is read from the elements an array reference covers, in row-major order: an int
// becomes its number, a float is taken as it is, anything else is passed over so that the
// later elements move up. Positions the array does not fill stay zero; elements beyond the
// matrix are ignored. The result is returned the way a script function returns an array
// (elements last to first, the size, the number of dimensions), so that "r[] = matrix_add(..)"
// receives it, and the call's own value is 1, the number of dimensions.
#include "builtins/matrix_builtins.h"

#include <string_view>
#include <vector>

#include "builtins/argument_protocol.h"
#include "builtins/numeric_errors.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"

namespace numiko {
namespace {

using Matrix = std::vector<BigNumber>;
using Combine = BigNumber (*)(const BigNumber&, const BigNumber&);

// Each matrix element is a 1024-bit decimal; a larger matrix ends the run with "out of
// memory" rather than exhausting the machine.
constexpr long long kMaxElements = 1 << 20;

std::size_t elementCount(std::string_view name, int rows, int columns) {
    if (rows < 0 || columns < 0) raiseBadArgument(name);
    long long count = static_cast<long long>(rows) * columns;
    if (count > kMaxElements) {
        throw CInterpreterException(ErrorCode::OutOfMemory, builtinDetail(name));
    }
    return static_cast<std::size_t>(count);
}

Matrix loadMatrix(ScriptInterpreter& interpreter, const ArrayRef& ref, std::size_t size) {
    Matrix m(size);
    if (size == 0) return m;
    std::size_t next = 0;
    interpreter.visitElements(ref, [&](const ScriptValue& v) {
        if (v.is(ValueType::Int)) {
            m[next++] = floatFromInt(v.asInt());
        } else if (v.is(ValueType::Float)) {
            m[next++] = v.asFloat();
        }
        return next < size;
    });
    return m;
}

ScriptValue returnMatrix(ScriptInterpreter& interpreter, const Matrix& r) {
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        interpreter.pushValue(ScriptValue::ofFloat(*it));
    interpreter.pushValue(ScriptValue::ofInt(static_cast<int>(r.size())));
    interpreter.pushValue(ScriptValue::ofInt(1));
    return ScriptValue::ofInt(1);
}

// matrix_add and matrix_sub: (row, col, dim1, dim2).
ScriptValue elementwise(ScriptInterpreter& interpreter, ArgumentSource& source,
                        std::string_view name, Combine combine) {
    BuiltinArguments arguments(interpreter, source, name);
    int rows = arguments.integer();
    int columns = arguments.integer();
    ArrayRef first = arguments.arrayReference();
    ArrayRef second = arguments.arrayReference();
    arguments.close();
    std::size_t n = elementCount(name, rows, columns);
    Matrix a = loadMatrix(interpreter, first, n);
    Matrix b = loadMatrix(interpreter, second, n);
    Matrix r(n);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = combine(a[i], b[i]);
    return returnMatrix(interpreter, r);
}

// matrix_mul and matrix_div: (row1, col1, dim1, row2, col2, dim2). Each term of a sum
// pairs a row of a with a column of b, so b must have at least col1 rows.
ScriptValue rowByColumn(ScriptInterpreter& interpreter, ArgumentSource& source,
                        std::string_view name, Combine term) {
    BuiltinArguments arguments(interpreter, source, name);
    int rows1 = arguments.integer();
    int columns1 = arguments.integer();
    ArrayRef first = arguments.arrayReference();
    int rows2 = arguments.integer();
    int columns2 = arguments.integer();
    ArrayRef second = arguments.arrayReference();
    arguments.close();
    if (columns1 > rows2) raiseBadArgument(name);
    Matrix a = loadMatrix(interpreter, first, elementCount(name, rows1, columns1));
    Matrix b = loadMatrix(interpreter, second, elementCount(name, rows2, columns2));
    Matrix r(elementCount(name, rows1, columns2));
    auto at = [](int row, int width, int column) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(column);
    };
    for (int i = 0; i < rows1; ++i) {
        for (int j = 0; j < columns2; ++j) {
            BigNumber sum;
            for (int k = 0; k < columns1; ++k) {
                const BigNumber& x = a[at(i, columns1, k)];
                const BigNumber& y = b[at(k, columns2, j)];
                sum = BigNumber::add(sum, computeFor(name, [&] { return term(x, y); }));
            }
            r[at(i, columns2, j)] = sum;
        }
    }
    return returnMatrix(interpreter, r);
}

}  // namespace

ScriptValue matrix_addBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return elementwise(interpreter, source, "matrix_add", BigNumber::add);
}

ScriptValue matrix_subBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return elementwise(interpreter, source, "matrix_sub", BigNumber::subtract);
}

ScriptValue matrix_mulBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return rowByColumn(interpreter, source, "matrix_mul", BigNumber::multiply);
}

ScriptValue matrix_divBuiltin(ScriptInterpreter& interpreter, ArgumentSource& source) {
    return rowByColumn(interpreter, source, "matrix_div", BigNumber::divide);
}

}  // namespace numiko
