# Sieve of Eratosthenes over 2,000,000 ints in one list, run three times on the same list
# (each run clears it first): the sum of the three counts of primes below 2,000,000.
def main():
    n = 2000000
    composite = [0] * n
    count = 0
    for round in range(3):
        for i in range(n):
            composite[i] = 0
        for i in range(2, n):
            if composite[i] == 0:
                count += 1
                if i < 1415:
                    for j in range(i * i, n, i):
                        composite[j] = 1
    return count


print(main())
