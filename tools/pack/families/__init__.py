"""One module for each kind of file in the package."""
