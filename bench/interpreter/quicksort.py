# Recursive quicksort (middle pivot, Hoare partition) of 400,000 ints from a linear
# congruential sequence of full period; the checksum is the sum of a[i] * (i % 1000) modulo
# 1000003, which only the sorted order gives.
a = [0] * 400000


def sort(lo, hi):
    if lo >= hi:
        return
    pivot = a[(lo + hi) // 2]
    i = lo
    j = hi
    while i <= j:
        while a[i] < pivot:
            i += 1
        while a[j] > pivot:
            j -= 1
        if i <= j:
            t = a[i]
            a[i] = a[j]
            a[j] = t
            i += 1
            j -= 1
    sort(lo, j)
    sort(i, hi)


def main():
    n = 400000
    x = 1
    for i in range(n):
        x = (x * 1101 + 12345) % 1048576
        a[i] = x
    sort(0, n - 1)
    s = 0
    for i in range(n):
        s = (s + a[i] * (i % 1000)) % 1000003
    return s


print(main())
