// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Identifiers of the resources of ra3.exe, read by the resource script and the window.
#pragma once

#define RA3_ICON 1
