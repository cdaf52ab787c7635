import { describe, expect, it } from "vitest";
import { emptyDocumentForm, newDocumentLine, type DocumentForm } from "../../model/documentForm";
import { sameApartFromLines } from "./formApartFromLines";

const base: DocumentForm = { ...emptyDocumentForm(), lines: [newDocumentLine(0), newDocumentLine(1)] };
const [first, second] = base.lines as [DocumentForm["lines"][number], DocumentForm["lines"][number]];

describe("sameApartFromLines", () => {
  it.each<[string, DocumentForm, boolean]>([
    ["a line's quantity typed", { ...base, lines: [{ ...first, quantity: "7" }, second] }, true],
    ["a line added", { ...base, lines: [...base.lines, newDocumentLine(2)] }, true],
    ["a header field changed", { ...base, documentNumber: "INV-9" }, false],
    ["a line turned reverse charged", { ...base, lines: [{ ...first, taxReverse: true }, second] }, false],
  ])("%s", (_name, after, same) => {
    expect(sameApartFromLines(base, after)).toBe(same);
  });
});
