import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile } = signedInServer();

const png = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
const jpeg = Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16]);

function upload(data: Buffer, filename: string, type = "application/octet-stream") {
  const form = new FormData();
  form.append("file", new Blob([new Uint8Array(data)], { type }), filename);
  return call("POST", "/company-save-design-uploads", form);
}

describe("design uploads", () => {
  it.each([
    ["a PNG", png, "logo.png", "image/png"],
    ["a JPEG named otherwise", jpeg, "photo.bin", "image/jpeg"],
  ])("stores %s and serves it back from the service", async (_name, data, filename, type) => {
    const { status, body } = await upload(data, filename);
    expect(status).toBe(200);
    expect(body).toMatchObject({ originalname: filename, type });
    expect(body.name).toMatch(/^design-[\w-]+\.(png|jpg)$/);
    expect(body.thumbnail).toBe(`/storage/design_image/${String(body.name)}`);
    const served = await fetchFile(String(body.thumbnail));
    expect(served.status).toBe(200);
  });

  it.each([
    ["an SVG that claims to be a PNG", Buffer.from('<svg onload="alert(1)"/>'), "logo.png", "image/png"],
    ["an empty file", Buffer.alloc(0), "empty.png", "image/png"],
  ])("refuses %s", async (_name, data, filename, type) => {
    const { status, body } = await upload(data, filename, type);
    expect(status).toBe(422);
    expect(typeof body.message).toBe("string");
  });

  it("keeps only the last part of a path-like original name", async () => {
    const { body } = await upload(png, "..\\..\\secret/logo.png");
    expect(body.originalname).toBe("logo.png");
  });

  it("fails while the test control says so, and works again after a reset", async () => {
    await call("PUT", "/__test/document-design-panels/failing", { upload: true });
    expect((await upload(png, "logo.png")).status).toBe(500);
    await call("PUT", "/__test/document-design-panels/failing", { upload: false });
    expect((await upload(png, "logo.png")).status).toBe(200);
  });
});

describe("option list names", () => {
  it("renames a known list and answers 404 for an unknown one", async () => {
    const renamed = await call("PUT", "/api/v1/selectboxes/colours/name", { name: "  Paint colours " });
    expect(renamed).toEqual({
      status: 200,
      body: { selectboxCode: "colours", selectboxName: "Paint colours" },
    });
    expect((await call("PUT", "/api/v1/selectboxes/nothing-here/name", { name: "X" })).status).toBe(404);
  });

  it("refuses a blank name with the field's message", async () => {
    const { status, body } = await call("PUT", "/api/v1/selectboxes/colours/name", { name: "   " });
    expect(status).toBe(422);
    expect(JSON.stringify(body)).toContain("Enter a name.");
  });

  it("fails while the test control says so", async () => {
    await call("PUT", "/__test/document-design-panels/failing", { rename: true });
    expect((await call("PUT", "/api/v1/selectboxes/colours/name", { name: "A" })).status).toBe(500);
  });
});
