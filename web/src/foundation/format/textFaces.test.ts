import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

type Face = {
  name: string;
  unicodeRange: string;
  style: string;
  status: string;
  load: ReturnType<typeof vi.fn>;
};
const face = (name: string, unicodeRange: string, status = "unloaded", style = "normal"): Face => ({
  name,
  unicodeRange,
  style,
  status,
  load: vi.fn(() => Promise.resolve()),
});

let faces: Face[] = [];
beforeEach(() => {
  vi.resetModules();
  faces = [
    face("latin", "U+0000-00FF, U+0131, U+20AC, U+2122", "loaded"),
    face("latin-ext", "U+0100-02BA, U+1E00-1E9F, U+20A0-20AB, U+20AD-20C4"),
    face("latin-ext italic", "U+0100-02BA, U+20A0-20AB, U+20AD-20C4", "unloaded", "italic"),
    face("cyrillic", "U+0301, U+0400-045F, U+0490-0491"),
    face("icons", "U+0-10FFFF"),
  ];
  vi.stubGlobal("document", { fonts: { forEach: (each: (face: Face) => void) => faces.forEach(each) } });
});
afterEach(() => vi.unstubAllGlobals());

const loadedFaces = () =>
  faces.filter((entry) => entry.load.mock.calls.length > 0).map((entry) => entry.name);

describe("faces of the text font asked for ahead of the page", () => {
  it.each([
    [
      "U+0100-02BA, U+20AC",
      [
        [0x100, 0x2ba],
        [0x20ac, 0x20ac],
      ],
    ],
    ["U+4??", [[0x400, 0x4ff]]],
    ["U+0-10FFFF", [[0, 0x10ffff]]],
    [
      "u+1e00-1e9f ,  U+2212",
      [
        [0x1e00, 0x1e9f],
        [0x2212, 0x2212],
      ],
    ],
    ["U+, nonsense, U+20B9", [[0x20b9, 0x20b9]]],
  ])("reads the range %s", async (range, expected) => {
    const { readUnicodeRange } = await import("./textFaces");
    expect(readUnicodeRange(range)).toEqual(expected);
  });

  it.each([
    ["the rupee sign", "₹", ["latin-ext"]],
    ["a symbol the loaded face draws", "€", []],
    ["plain ASCII", "US$", []],
    ["the hryvnia sign beside Cyrillic letters", "₴ грн", ["latin-ext", "cyrillic"]],
  ])(
    "for %s loads only the upright subsets that draw it and are not here yet",
    async (_name, text, expected) => {
      const { loadFacesFor } = await import("./textFaces");
      loadFacesFor(text);
      expect(loadedFaces()).toEqual(expected);
    },
  );

  it("looks at a text once", async () => {
    const { loadFacesFor } = await import("./textFaces");
    loadFacesFor("₹");
    loadFacesFor("₹");
    expect(faces[1]?.load).toHaveBeenCalledTimes(1);
  });

  it("asks for a currency's face when its format is first made", async () => {
    const { currencyNumberFormat } = await import("./numberFormat");
    currencyNumberFormat("INR", "en-IN").format(1200);
    expect(loadedFaces()).toEqual(["latin-ext"]);
  });

  it("leaves a currency's format alone when the font set cannot be read", async () => {
    vi.stubGlobal("document", {
      fonts: {
        forEach: () => {
          throw new TypeError("not iterable");
        },
      },
    });
    const { currencyNumberFormat } = await import("./numberFormat");
    expect(currencyNumberFormat("INR", "en-IN").format(1200)).toBe("₹1,200.00");
  });

  it("does nothing without a font set, as outside a browser", async () => {
    vi.stubGlobal("document", undefined);
    const { loadFacesFor } = await import("./textFaces");
    expect(() => loadFacesFor("₹")).not.toThrow();
  });

  it.each([
    ["a name with an accent beyond Latin-1", '{"rows":[{"name":"Łukasz"}]}', ["latin-ext"]],
    ["an escaped Cyrillic name", '{"name":"\\u0418\\u0432\\u0430\\u043d"}', ["cyrillic"]],
    ["plain ASCII", '{"rows":[{"name":"Ada","total":"12.50"}]}', []],
    ["Latin-1 the loaded face draws", '{"name":"José"}', []],
  ])("asks for the faces an answer with %s needs as it arrives", async (_name, answer, expected) => {
    const { loadFacesForAnswer } = await import("./textFaces");
    loadFacesForAnswer(answer);
    expect(loadedFaces()).toEqual(expected);
  });

  it("asks for the currency signs' face once the window is first idle", async () => {
    let idle: () => void = () => undefined;
    vi.stubGlobal("window", { requestIdleCallback: (run: () => void) => (idle = run) });
    const { loadCurrencyFacesWhenIdle } = await import("./textFaces");
    loadCurrencyFacesWhenIdle();
    expect(loadedFaces()).toEqual([]);
    idle();
    expect(loadedFaces()).toEqual(["latin-ext"]);
  });
});
