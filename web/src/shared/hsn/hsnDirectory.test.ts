import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import type * as DirectoryModule from "./hsnDirectory";

const server = startMswServer();
const directoryPath = `${testApiOrigin}/api/v1/gst/hsn-directory`;

let directory: typeof DirectoryModule;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  directory = await import("./hsnDirectory");
});

const settle = () => new Promise<void>((resolve) => directory.subscribeHsnDirectory(resolve));

describe("loadHsnDirectory", () => {
  it("starts one shared load and keeps the entries for the life of the page", async () => {
    let requests = 0;
    server.use(
      http.get(directoryPath, () => {
        requests += 1;
        return HttpResponse.json({
          imported: true,
          goods: { "8471": "Computers" },
          services: { "9983": "Consulting" },
        });
      }),
    );
    const done = settle();
    expect(directory.loadHsnDirectory()).toBeNull();
    expect(directory.loadHsnDirectory()).toBeNull();
    await done;
    expect(directory.loadHsnDirectory()?.map((entry) => entry.code)).toEqual(["8471", "9983"]);
    expect(requests).toBe(1);
  });

  it.each([
    ["a failed answer", () => HttpResponse.json({ error: "down" }, { status: 503 }), false],
    ["an unreadable answer", () => HttpResponse.text("<html>"), false],
    [
      "no directory on the service",
      () => HttpResponse.json({ imported: false, goods: {}, services: {} }),
      true,
    ],
  ])("leaves it unloaded after %s and tries again on the next call", async (_name, answer, unavailable) => {
    let requests = 0;
    server.use(
      http.get(directoryPath, () => {
        requests += 1;
        return answer();
      }),
    );
    let done = settle();
    directory.loadHsnDirectory();
    await done;
    expect(directory.isHsnDirectoryUnavailable()).toBe(unavailable);
    done = settle();
    expect(directory.loadHsnDirectory()).toBeNull();
    await done;
    expect(requests).toBe(2);
  });
});
