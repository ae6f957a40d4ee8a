// The resource data of the pictures is linked in with this library.
