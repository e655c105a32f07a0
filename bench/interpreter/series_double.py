# The sum of 1 / k^2 for k = 1 to 5,000,000 in floats (binary doubles), printed with the 20
# fraction digits a script's double shows.
def main():
    s = 0.0
    k = 1.0
    while k <= 5000000:
        s = s + 1 / (k * k)
        k += 1
    return s


print("%.20f" % main())
