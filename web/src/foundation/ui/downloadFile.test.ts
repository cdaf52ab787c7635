// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { blobOfKind, downloadFile, fileNameFromContentDisposition, openPdfInNewTab } from "./downloadFile";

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

describe("files shown in the page", () => {
  afterEach(() => vi.unstubAllGlobals());

  const answer = (type: string | null) =>
    new Response("<script>opener.document.title='owned'</script>", {
      status: 200,
      headers: type === null ? {} : { "Content-Type": type },
    });

  it.each<[string | null, "pdf" | "image", string | null]>([
    ["application/pdf", "pdf", "application/pdf"],
    ["Application/PDF; name=x.pdf", "pdf", "application/pdf"],
    ["image/png", "image", "image/png"],
    ["text/html", "pdf", null],
    ["text/html; charset=utf-8", "image", null],
    ["image/svg+xml", "image", null],
    ["application/xhtml+xml", "pdf", null],
    ["image/png", "pdf", null],
    [null, "pdf", null],
  ])("an answer of type %j shown as %s becomes a blob of type %j", async (type, kind, blobType) => {
    const shown = blobOfKind(answer(type), kind);
    if (blobType === null) await expect(shown).rejects.toThrow(/not a (PDF|picture)/);
    else expect((await shown).type).toBe(blobType);
  });

  function fakeTab() {
    const tab = { opener: {} as unknown, location: { href: "" }, close: vi.fn() };
    const open = vi.fn(() => tab as unknown as Window);
    vi.stubGlobal("open", open);
    vi.stubGlobal(
      "URL",
      Object.assign(URL, { createObjectURL: vi.fn(() => "blob:pdf"), revokeObjectURL: vi.fn() }),
    );
    return { tab, open };
  }

  it("opens a PDF in a tab cut loose from this window", async () => {
    const { tab } = fakeTab();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => answer("application/pdf")),
    );
    await openPdfInNewTab("/api/v1/provider-invoices/1/pdf");
    expect(tab.opener).toBeNull();
    expect(tab.location.href).toBe("blob:pdf");
  });

  it("never gives an HTML answer an address: the tab closes and the failure is thrown", async () => {
    const { tab } = fakeTab();
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => answer("text/html")),
    );
    await expect(openPdfInNewTab("/api/v1/provider-invoices/1/pdf")).rejects.toThrow(
      "The service sent a file that is not a PDF.",
    );
    expect(tab.location.href).toBe("");
    expect(tab.close).toHaveBeenCalled();
    expect(URL.createObjectURL).not.toHaveBeenCalled();
  });
});
