import { afterEach, describe, expect, it, vi } from "vitest";
import { downloadFile, fileNameFromContentDisposition } from "./downloadFile";

describe("fileNameFromContentDisposition", () => {
  it.each<[string | null, string | null]>([
    [null, null],
    ["attachment", null],
    ['attachment; filename="report.csv"', "report.csv"],
    ["attachment; filename=report.csv", "report.csv"],
    ["attachment; filename=report.csv; size=12", "report.csv"],
    ['attachment; filename="Q1%20report.pdf"', "Q1 report.pdf"],
    ['attachment; filename="Report 100%.csv"', "Report 100%.csv"],
    ["attachment; filename*=UTF-8''%E2%82%AC%20rates.csv", "€ rates.csv"],
    ["attachment; filename=\"fallback.csv\"; filename*=UTF-8''r%C3%A9sum%C3%A9.pdf", "résumé.pdf"],
    ["attachment; filename*=UTF-8''bad%E2.csv; filename=\"plain.csv\"", "plain.csv"],
    ['attachment; filename=""', null],
  ])("reads %j as %j", (header, expected) => {
    expect(fileNameFromContentDisposition(header)).toBe(expected);
  });
});

describe("downloadFile", () => {
  afterEach(() => vi.unstubAllGlobals());

  function capture() {
    const saved: Array<{ name: string; href: string }> = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      saved.push({ name: this.download, href: this.href });
    });
    vi.stubGlobal(
      "URL",
      Object.assign(URL, { createObjectURL: vi.fn(() => "blob:x"), revokeObjectURL: vi.fn() }),
    );
    return saved;
  }

  it.each<[Record<string, string>, string]>([
    [{}, "fallback.csv"],
    [{ "Content-Disposition": 'attachment; filename="Q1%20report.csv"' }, "Q1 report.csv"],
    [{ "Content-Disposition": 'attachment; filename="Report 100%.csv"' }, "Report 100%.csv"],
  ])("saves an answer with headers %j as %s", async (headers, name) => {
    const saved = capture();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response("a,b", { status: 200, headers })),
    );
    await downloadFile("/api/v1/export", "fallback.csv");
    expect(saved).toEqual([{ name, href: "blob:x" }]);
    expect(URL.revokeObjectURL).toHaveBeenCalledWith("blob:x");
    expect(document.querySelector("a[download]")).toBeNull();
  });

  it("saves nothing and throws the service's message for a failed answer", async () => {
    const saved = capture();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json({ message: "Export not allowed." }, { status: 403 })),
    );
    await expect(downloadFile("/api/v1/export", "x.csv")).rejects.toMatchObject({
      message: "Export not allowed.",
      status: 403,
    });
    expect(saved).toEqual([]);
  });
});
