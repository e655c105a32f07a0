# Bubble sort of 4,500 ints from a small linear congruential sequence; the checksum is the
# sum of a[i] * i modulo 1000003, which only the sorted order gives.
def main():
    n = 4500
    a = [0] * n
    x = 1
    for i in range(n):
        x = (x * 421 + 1663) % 7875
        a[i] = x
    for i in range(n - 1):
        last = n - 1 - i
        for j in range(last):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    s = 0
    for i in range(n):
        s = (s + a[i] * i) % 1000003
    return s


print(main())
