#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""Prints the version resource of a Windows program, read from standard input as wrestool
gives it (wrestool -x --raw -t 16 program.exe): "version=a.b.c.d" from its fixed part, then
"name=value" for each string of each string table. Used by the installer's checks."""
import struct
import sys


def blocks(data, offset, end):
    """The blocks (key, value bytes, text flag, children) between offset and end."""
    while offset + 6 <= end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if is_text else value_length
        value = data[value_start:value_start + value_size]
        children = (value_start + value_size + 3) & ~3
        yield key, value, is_text, children, offset + length
        offset = (offset + length + 3) & ~3


def main():
    data = sys.stdin.buffer.read()
    for key, value, _, children, end in blocks(data, 0, len(data)):
        if key != "VS_VERSION_INFO" or len(value) < 16:
            sys.exit("no VS_VERSION_INFO")
        signature, _, ms, ls = struct.unpack_from("<IIII", value)
        if signature != 0xFEEF04BD:
            sys.exit("no VS_FIXEDFILEINFO")
        print(f"version={ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
        for name, _, _, tables, tables_end in blocks(data, children, end):
            if name != "StringFileInfo":
                continue
            for _, _, _, strings, strings_end in blocks(data, tables, tables_end):
                for string, text, _, _, _ in blocks(data, strings, strings_end):
                    print(f"{string}={text.decode('utf-16-le').rstrip(chr(0))}")


main()
