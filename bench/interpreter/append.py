# A text built by 12,000,000 appends of one character.
def main():
    s = ""
    for i in range(12000000):
        s = s + "x"
    return s


print(main())
