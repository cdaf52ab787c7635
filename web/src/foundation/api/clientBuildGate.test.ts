import { beforeEach, describe, expect, it, vi } from "vitest";
import type * as GateModule from "./clientBuildGate";

let gate: typeof GateModule;

const answer = (status: number, headers: Record<string, string> = {}) =>
  new Response(null, { status, headers });

beforeEach(async () => {
  vi.resetModules();
  gate = await import("./clientBuildGate");
});

describe("client-build gate", () => {
  it("starts ok with no minimum", () => {
    expect(gate.getClientBuildStatus()).toBe("ok");
    expect(gate.getMinimumClientBuild()).toBe("");
  });

  it("rises to advise, stays there, then to block, and never falls", () => {
    const listener = vi.fn();
    gate.subscribeClientBuild(listener);
    gate.observeClientBuild(answer(200, { "X-Client-Upgrade": "1", "X-Client-Build-Minimum": "A" }));
    expect(gate.getClientBuildStatus()).toBe("advise");
    gate.observeClientBuild(answer(200, { "X-Client-Build-Minimum": "B" }));
    expect(gate.getClientBuildStatus()).toBe("advise");
    expect(gate.getMinimumClientBuild()).toBe("B");
    gate.observeClientBuild(answer(426));
    expect(gate.getClientBuildStatus()).toBe("block");
    gate.observeClientBuild(answer(200, { "X-Client-Upgrade": "1" }));
    expect(gate.getClientBuildStatus()).toBe("block");
    expect(listener).toHaveBeenCalledTimes(2);
  });

  it("stops calling a removed listener", () => {
    const listener = vi.fn();
    gate.subscribeClientBuild(listener)();
    gate.observeClientBuild(answer(426));
    expect(listener).not.toHaveBeenCalled();
  });

  it("ignores an empty upgrade header", () => {
    gate.observeClientBuild(answer(200, { "X-Client-Upgrade": "" }));
    expect(gate.getClientBuildStatus()).toBe("ok");
  });
});
