# Fifteen million iterations adding i % 7 to a sum.
def main():
    s = 0
    for i in range(15000000):
        s = s + i % 7
    return s


print(main())
