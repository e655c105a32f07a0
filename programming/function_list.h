// The editor's list of built-in functions: choosing a row inserts a call template at the
// caret, with the arguments named so that the user sees what to fill in.
#pragma once

#include <array>
#include <string_view>

namespace numiko {

// display is the text shown in the list; inserted is the text put at the caret.
struct FunctionTemplate {
    std::string_view display;
    std::string_view inserted;
};

// Rows appear in this order. The inserted name can differ from the displayed one: "lbn" inserts
// "logbn(base,n)" and "nCr" inserts "ncr(n, r)". The count of 49 must match the initializer: fewer
// entries would leave trailing rows with empty views, and more would not compile.
inline constexpr std::array<FunctionTemplate, 49> kFunctionList{{
    {"log10", "log10(value)"},
    {"log", "log(value)"},
    {"lbn", "logbn(base,n)"},
    {"sin", "sin(degree)"},
    {"cos", "cos(degree)"},
    {"tan", "tan(degree)"},
    {"sinh", "sinh(degree)"},
    {"cosh", "cosh(degree)"},
    {"tanh", "tanh(degree)"},
    {"sin_r", "sin_r(radian)"},
    {"cos_r", "cos_r(radian)"},
    {"tan_r", "tan_r(radian)"},
    {"sinh_r", "sinh_r(radian)"},
    {"cosh_r", "cosh_r(radian)"},
    {"tanh_r", "tanh_r(radian)"},
    {"asin", "asin(value)"},
    {"acos", "acos(value)"},
    {"atan", "atan(value)"},
    {"sqrt", "sqrt(value)"},
    {"pow", "pow(n, x)"},
    {"powe", "powe(x)"},
    {"pow10", "pow10(x)"},
    {"pow3", "pow3(value)"},
    {"pow2", "pow2(value)"},
    {"gete", "gete()"},
    {"getpi", "getpi()"},
    {"getppm", "getppm(value)"},
    {"getpercent", "getpercent(value)"},
    {"nCr", "ncr(n, r)"},
    {"nPr", "npr(n, r)"},
    {"fact", "fact(value)"},
    {"matrix_add", "matrix_add(row,col,dim1, dim2)"},
    {"matrix_sub", "matrix_sub(row,col,dim1, dim2)"},
    {"matrix_mul", "matrix_mul(row1,col1,dim1,row2,col2,dim2)"},
    {"matrix_div", "matrix_div(row1,col1,dim1,row2,col2,dim2)"},
    {"printf", "printf(format, var..)"},
    {"puts", "puts(string)"},
    {"scanf", "scanf(format, var..)"},
    {"strcmp", "strcmp(str1,str2)"},
    {"strcpy", "strcpy(dest,src)"},
    {"strncat", "strncat(dest,src,n)"},
    {"strncmp", "strncmp(str1,str2,n)"},
    {"strncpy", "strncpy(str1,str2,n)"},
    {"getchar", "getchar()"},
    {"isalpha", "isalpha(ch)"},
    {"isalnum", "isalnum(ch)"},
    {"isascii", "isascii(ch)"},
    {"iscntrl", "iscntrl(ch)"},
    {"isdigit", "isdigit(ch)"},
}};

}  // namespace numiko
