# Sieve of Eratosthenes over 100,000 ints: the count of primes below 100,000.
def main():
    n = 100000
    composite = [0] * n
    count = 0
    for i in range(2, n):
        if composite[i] == 0:
            count += 1
            if i < 317:
                for j in range(i * i, n, i):
                    composite[j] = 1
    return count


print(main())
