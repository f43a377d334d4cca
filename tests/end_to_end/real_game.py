"""Runs the real program in a data folder of its own, and reads its save without the game's help."""

import io
import json
import os
import pathlib
import struct
import subprocess

PRIMITIVES = {"System.Boolean": "?", "System.Int32": "i", "System.Int64": "q", "System.Single": "f",
              "System.Double": "d"}
LEVEL = "VantorelTools.ECSGame.Locations.LocationsData", "currLocationInd"
MONEY = "VantorelTools.ECSGame.Player.Money.PlayerMoney", "amount"


def start(program, data_home, output, **environment):
    return subprocess.Popen([program], stdout=output, stderr=subprocess.STDOUT,
                            env={**os.environ, "XDG_DATA_HOME": str(data_home), **environment})


# The balance configurations in the order of the balance text, which matches its blocks by position.
BALANCE = "GeneralConfig", "GeneralViewConfig", "LevelGeneratorConfig", "MoneyConfig", "TarquenMoneySkinConfig", \
    "TarquenProgressSkinConfig"


def save_path(data_home):
    return pathlib.Path(data_home, "Vantorel", "Tarquen", "SaveWorld.dat")


def configure_reward(data_home, reward):
    """Sets what winning the first level pays, through the balance text that a Develop build reads at start;
    every other value stays as authored."""
    blocks = {name: "{}" for name in BALANCE}
    blocks["MoneyConfig"] = json.dumps({"levelWinMoneyBase": reward})
    path = save_path(data_home).with_name("SaveBalance.dat")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{name}:\n{block}\n\n" for name, block in blocks.items()))


class SaveReader:
    def __init__(self, path):
        self.stream = io.BytesIO(path.read_bytes())

    def number(self, code="i"):
        return struct.unpack("<" + code, self.stream.read(struct.calcsize(code)))[0]

    def text(self):
        length = self.number("B")
        assert length < 128, "no name in the game's save needs a second length byte"
        return self.stream.read(length).decode()

    def items(self, read_item):
        return [read_item() for _ in range(self.number())]

    def struct_type(self):
        return self.text(), self.items(lambda: (self.text(), self.text()))

    def field(self, kind):
        return self.number(PRIMITIVES[kind]) if kind in PRIMITIVES else self.text()

    def record(self, struct_type):
        type_name, fields = struct_type
        return {(type_name, name): self.field(kind) for kind, name in fields}


def read_progress(data_home):
    """Gives the level index and the money; fails on a save that is not whole."""
    save = SaveReader(save_path(data_home))
    assert save.number() == save.number(), "the version header is damaged"
    components = save.items(save.struct_type)
    save.items(save.struct_type)
    buffers = save.items(save.struct_type)
    save.items(lambda: (save.text(), save.items(save.text)))

    values = {}
    for _entity in range(save.number()):
        for _component in range(save.number()):
            values.update(save.record(components[save.number()]))
        for _buffer in range(save.number()):
            element = buffers[save.number()]
            save.items(lambda: save.record(element))
    assert not save.stream.read(), "bytes follow the last entity"
    return values[LEVEL], values[MONEY]
