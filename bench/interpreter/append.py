# A text built by 40,000 appends of one character.
def main():
    s = ""
    for i in range(40000):
        s = s + "x"
    return s


print(main())
