# The product of two 300 x 300 int matrices held in lists of rows; the checksum is the sum of
# c[i][j] * ((i + j) % 7 + 1) modulo 1000003.
def main():
    n = 300
    a = [[0] * n for i in range(n)]
    b = [[0] * n for i in range(n)]
    c = [[0] * n for i in range(n)]
    for i in range(n):
        for j in range(n):
            a[i][j] = (i * 7 + j * 3) % 11
            b[i][j] = (i * 5 + j * 2) % 13
    for i in range(n):
        for j in range(n):
            s = 0
            for k in range(n):
                s = s + a[i][k] * b[k][j]
            c[i][j] = s
    total = 0
    for i in range(n):
        for j in range(n):
            total = (total + c[i][j] * ((i + j) % 7 + 1)) % 1000003
    return total


print(main())
