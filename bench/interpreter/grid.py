# A 100 x 100 grid of decimals filled with 1 / (i + j + 1), relaxed by 64 sweeps that each
# set every inner point to the mean of its four neighbours; the sum of the grid.
from decimal import Decimal, getcontext

getcontext().prec = 154


def main():
    n = 100
    a = [[Decimal(0)] * n for i in range(n)]
    for i in range(n):
        for j in range(n):
            a[i][j] = Decimal(1) / (i + j + 1)
    b = [row[:] for row in a]
    for sweep in range(64):
        for i in range(1, n - 1):
            for j in range(1, n - 1):
                b[i][j] = (a[i - 1][j] + a[i + 1][j] + a[i][j - 1] + a[i][j + 1]) / 4
        a = [row[:] for row in b]
    s = Decimal(0)
    for i in range(n):
        for j in range(n):
            s = s + a[i][j]
    return s


print(main())
