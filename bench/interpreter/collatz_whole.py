# The Collatz search below 300,000 in ints, Python's exact numbers for whole values: the start
# whose chain takes the most steps to reach 1, as start * 1000 + steps. The reference of
# the searches carried in exact decimals (float) and in bigints.
def main():
    best = 0
    best_start = 0
    for start in range(1, 300000):
        n = start
        steps = 0
        while n != 1:
            if n % 2 == 0:
                n = n // 2
            else:
                n = n * 3 + 1
            steps += 1
        if steps > best:
            best = steps
            best_start = start
    return best_start * 1000 + best


print(main())
