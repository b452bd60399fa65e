#!/bin/sh
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Runs a program of the wasm build under node. The loader of Debian's Emscripten fetches its
# .wasm with fetch() where there is one, which takes no file path: node's is left out.
exec node --no-experimental-fetch "$@"
