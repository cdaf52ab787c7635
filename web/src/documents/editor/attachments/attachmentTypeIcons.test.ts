import { describe, expect, it } from "vitest";
import { attachmentIcon, isServiceDownload } from "./attachmentTypeIcons";

describe("attachments", () => {
  it.each([
    ["pdf", "fa-file-pdf", "text-danger"],
    ["image", "fa-file-image", "text-success"],
    ["archive", "fa-file-zipper", "text-warning"],
    ["video", "fa-file", "text-secondary"],
    ["constructor", "fa-file", "text-secondary"],
  ])("%s shows %s in %s", (type, icon, color) => {
    expect(attachmentIcon(type)).toEqual({ icon, color });
  });

  it.each([
    ["/api/v1/documents/invoice/1/attachments/a.pdf", true],
    ["//elsewhere.example/a.pdf", false],
    ["https://files.example/a.pdf", false],
    ["javascript:alert(1)", false],
  ])("%s downloads through the client: %s", (url, expected) => {
    expect(isServiceDownload(url)).toBe(expected);
  });
});
