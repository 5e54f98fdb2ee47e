"""Source files read from a release archive (.tar.xz, .tar.gz, …) or from the
folder it unpacks to, with the same results."""

import os
import tarfile


def texts(path, suffix):
    """(file name, text) of every file whose name ends with suffix, in path order."""
    if os.path.isdir(path):
        found = sorted(os.path.join(root, name) for root, _, names in os.walk(path)
                       for name in names if name.endswith(suffix))
        for file_path in found:
            with open(file_path, encoding="utf-8") as f:
                yield os.path.basename(file_path), f.read()
        return
    with tarfile.open(path) as archive:
        members = sorted((m for m in archive.getmembers()
                          if m.isfile() and m.name.endswith(suffix)), key=lambda m: m.name)
        for member in members:
            yield os.path.basename(member.name), archive.extractfile(member).read().decode("utf-8")
