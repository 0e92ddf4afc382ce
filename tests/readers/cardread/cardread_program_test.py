#!/usr/bin/env python3
"""cardread end to end: the side of a neutrally named scan, nothing written
beside the inputs, the JSON against its schema, and the exit codes.

usage: cardread_program_test.py BIN_DIR SOURCE_DIR
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import jsonschema

BIN = SOURCE = None


def blank_png(path):
    """A white card-sized PNG: an image the reader opens but finds no text on."""
    import zlib, struct
    width, height = 1000, 640
    raw = b"".join(b"\x00" + b"\xff" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class CardreadProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="cardread-root-")
        cls.env = dict(os.environ, SCANDESK_ROOT=cls.root, OMP_THREAD_LIMIT="1")
        subprocess.run([os.path.join(BIN, "scandesk-register-engines"), BIN], env=cls.env, check=True)
        with open(os.path.join(SOURCE, "docs", "cardread.schema.json")) as f:
            cls.schema = json.load(f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="cardread-in-")
        self.addCleanup(shutil.rmtree, self.folder)

    def sample(self, name, as_name):
        path = os.path.join(self.folder, as_name)
        shutil.copy(os.path.join(SOURCE, "samples", name), path)
        return path

    def cardread(self, *args):
        return subprocess.run([os.path.join(BIN, "cardread"), *args], env=self.env, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=300)

    def test_neutral_names_are_read_as_the_side_the_card_shows(self):
        front = self.sample("kimlik-F.png", "card.png")
        back = self.sample("kimlik-B.png", "scan 2.png")
        run = self.cardread("--id", "--json", front, back)
        self.assertEqual(run.returncode, 0, run.stderr)
        cards = json.loads(run.stdout)
        jsonschema.validate(cards, self.schema)
        self.assertEqual([(c["side"], c["side_from"], c["status"]) for c in cards],
                         [("front", "card", "read"), ("back", "card", "read")])
        keys = [f["key"] for f in cards[0]["fields"]]
        self.assertEqual(keys[:3], ["serial", "document_number", "id_number"], "fields in card order")
        id_number = next(f for f in cards[0]["fields"] if f["key"] == "id_number")
        self.assertTrue(id_number["check"])
        self.assertIn("read, 0 empty, 0 failed", run.stderr.decode())

    def test_the_option_overrides_a_name_that_says_the_other_side(self):
        front = self.sample("ehliyet-F.png", "licenceB.png")
        run = self.cardread("--licence", "--front", "--jsonl", front)
        self.assertEqual(run.returncode, 0, run.stderr)
        card = json.loads(run.stdout.decode().splitlines()[0])
        jsonschema.validate([card], self.schema)
        self.assertEqual((card["kind"], card["side"], card["side_from"]), ("licence", "front", "option"))
        self.assertEqual(card["fields"][-1]["key"], "licence_class")

    def test_chip_card_fields_are_held_against_the_zone_of_the_cards_back(self):
        cards_folder = os.path.join(self.folder, "chip")
        os.mkdir(cards_folder)
        for side, letter in (("front", "F"), ("back", "B")):
            subprocess.run([os.path.join(BIN, "cardgen"), "--kind", "chip-id", "--side", side, "--seed", "7",
                            "--level", "clean", "--out", os.path.join(cards_folder, f"card{letter}.bmp")],
                           env=self.env, check=True, capture_output=True)
        run = self.cardread("--chip-id", "--json", cards_folder)
        self.assertEqual(run.returncode, 0, run.stderr)
        cards = json.loads(run.stdout)
        jsonschema.validate(cards, self.schema)
        back, front = cards  # a folder lists the back first
        self.assertEqual((back["side"], front["side"]), ("back", "front"))
        self.assertTrue(back["zone"]["valid"])
        with open(os.path.join(cards_folder, "cardF.truth"), encoding="utf-8") as f:
            id_number = next(line.split(" / ")[1].strip() for line in f if line.startswith("T.C. KİMLİK NO"))
        self.assertEqual(back["zone"]["identity_number"], id_number)
        agreement = {f["key"]: f["zone"] for f in front["fields"]}
        self.assertEqual(agreement["id_number"], "agrees")
        self.assertEqual(agreement["date_of_birth"], "agrees")
        self.assertEqual({f["key"]: f["zone"] for f in back["fields"]}["mother_name"], "not_in_zone")

    def test_nothing_appears_beside_the_inputs_without_out(self):
        front = self.sample("kimlik-F.png", "20080808F.png")
        stale = os.path.join(self.folder, "20080808F.txt")
        with open(stale, "w") as f:
            f.write("an older result, not this card's\n")
        before = sorted(os.listdir(self.folder))
        run = self.cardread("--id", front)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(sorted(os.listdir(self.folder)), before)
        with open(stale) as f:
            self.assertEqual(f.read(), "an older result, not this card's\n")
        self.assertIn("T.C KİMLİK NO: ", run.stdout.decode())

        out = os.path.join(self.folder, "results")
        run = self.cardread("--id", "--out", out, front)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(os.listdir(out), ["20080808F.txt"])

    def test_exit_codes_tell_full_empty_and_missing(self):
        front = self.sample("kimlik-F.png", "cardF.png")
        blank = os.path.join(self.folder, "blank.png")
        blank_png(blank)
        missing = os.path.join(self.folder, "missing.png")
        cases = [
            ([front], 0),
            ([blank], 4),
            ([missing], 1),
            ([front, blank], 4),
            ([front, blank, missing], 1),
        ]
        for images, code in cases:
            with self.subTest(images=[os.path.basename(i) for i in images]):
                run = self.cardread("--id", "--front", "--json", *images)
                self.assertEqual(run.returncode, code, run.stderr)
                jsonschema.validate(json.loads(run.stdout), self.schema)
        self.assertEqual(self.cardread("--id").returncode, 2)
        self.assertEqual(self.cardread("--id", "--front", "--back", front).returncode, 2)
        self.assertEqual(self.cardread("--help").returncode, 0)
        version = self.cardread("--version")
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout.decode(), r"^cardread \d+\.\d+")

    def test_an_interrupted_batch_keeps_what_it_read_and_leaves_no_temporary_file(self):
        images = [self.sample("kimlik-F.png", f"card{i}.png") for i in range(4)]
        tmp = os.path.join(self.folder, "tmp")
        os.mkdir(tmp)
        env = dict(self.env, TMPDIR=tmp)
        with subprocess.Popen([os.path.join(BIN, "cardread"), "--id", "--jsonl", *images], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL) as child:
            first = child.stdout.readline()
            child.send_signal(signal.SIGINT)
            rest = child.stdout.read()
            self.assertEqual(child.wait(timeout=60), -signal.SIGINT)
        cards = [json.loads(line) for line in [first, *rest.splitlines()] if line.strip()]
        self.assertGreaterEqual(len(cards), 1)
        self.assertEqual(cards[0]["status"], "read")
        self.assertEqual(os.listdir(tmp), [])

    def test_trace_tells_which_pass_changed_a_field(self):
        front = self.sample("kimlik-F.png", "cardF.png")
        run = self.cardread("--id", "--trace", front)
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = [line.split("\t") for line in run.stderr.decode().splitlines() if "\t" in line]
        self.assertTrue(any(parts[0] == "id-front" and parts[3] == "id_number" for parts in lines), lines[:5])


if __name__ == "__main__":
    BIN, SOURCE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
