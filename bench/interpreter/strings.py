# A text built from 1,200,000 small records, each put together from a number turned into
# text, its first two digits and the brackets, then appended to the whole.
def main():
    text = ""
    for i in range(1200000):
        k = ((i % 100000) * 7919) % 100000
        digits = str(k)
        record = "<"
        record += digits
        record += ":"
        head = digits[:2]
        record += head
        record += ">"
        text += record
    return text


print(main())
