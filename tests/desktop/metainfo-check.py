"""What the metainfo's validator cannot check without the network: the
addresses in the installed metainfo are the project's, each screenshot is a
picture of the sources at the release's tag, captioned, of the size the
metainfo gives, and the developer and the Qt translation catalogue are
declared. Prints each problem on a line of its own and exits 1 if any.

Usage: metainfo-check.py METAINFO SOURCE_DIR HOMEPAGE REPOSITORY VERSION
"""
import re
import struct
import sys
import xml.etree.ElementTree as ET

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != PNG_SIGNATURE:
        return None
    return struct.unpack(">II", head[16:24])


def problems(metainfo, src, homepage, repository, version):
    text = open(metainfo, encoding="utf-8").read()
    left = re.findall(r"@[A-Z_]+@", text)
    if left:
        yield f"build settings left unfilled: {' '.join(left)}"
    root = ET.fromstring(text)

    urls = {u.get("type"): u.text for u in root.iterfind("url")}
    want = {"homepage": homepage, "bugtracker": f"{repository}/issues", "vcs-browser": repository}
    if urls != want:
        yield f"the addresses are {urls}, not {want}"

    files = f"{repository}/raw/v{version}/"
    shots = root.findall("screenshots/screenshot")
    if [s.get("type") for s in shots].count("default") != 1:
        yield "there is not exactly one default screenshot"
    for shot in shots:
        image = shot.find("image")
        url = image.text if image is not None else ""
        if not (shot.findtext("caption") or "").strip():
            yield f"screenshot {url} has no caption"
        if not url.startswith(files):
            yield f"screenshot {url} is not in the release's tag {files}"
            continue
        try:
            size = png_size(f"{src}/{url[len(files):]}")
        except OSError as e:
            yield f"screenshot {url}: {e.strerror}: {e.filename}"
            continue
        given = (int(image.get("width", "0")), int(image.get("height", "0")))
        if size != given:
            yield f"screenshot {url} is {size}, not {given}"

    developer = root.find("developer")
    if developer is None or not developer.get("id") or not developer.findtext("name"):
        yield "no developer with an id and a name"
    if root.find("developer_name") is not None:
        yield "the old <developer_name> is still there"
    if root.findtext("translation[@type='qt']") != "pennyrow":
        yield "the Qt translation catalogue pennyrow is not declared"


def main():
    found = list(problems(*sys.argv[1:]))
    print("\n".join(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
