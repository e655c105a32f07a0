# The sum of 1 / k for k = 1 to 800,000 in decimals at the precision of the script's floats.
from decimal import Decimal, getcontext

getcontext().prec = 154


def main():
    s = Decimal(0)
    for k in range(1, 800001):
        s = s + Decimal(1) / k
    return s


print(main())
