# The sum of k^3 for k = 1 to 8,000,000 in ints: past 64 bits from k = 92,682 on.
def main():
    s = 0
    for k in range(1, 8000001):
        s = s + k * k * k
    return s


print(main())
