# 5,000,000 calls of a small two-argument function, each result feeding the next call.
def step(a, b):
    return (a * 31 + b) % 10007


def main():
    s = 1
    for i in range(5000000):
        s = step(i, s)
    return s


print(main())
