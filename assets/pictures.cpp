// SPDX-License-Identifier: GPL-2.0-or-later
// The resource data of the pictures is linked in with this library.
