import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { z } from "zod";
import { i18next } from "../i18n/i18n";
import { ApiRequestError, statusSentence } from "./apiError";
import { getJson, resourceKeys, useInvalidatingMutation, writeJson } from "./json";

const answer = (body: unknown, status = 200) =>
  vi.stubGlobal(
    "fetch",
    vi.fn(async () => new Response(body === undefined ? null : JSON.stringify(body), { status })),
  );

const item = z.object({ id: z.number(), name: z.string() });

afterEach(async () => {
  await i18next.changeLanguage("en");
});

describe("getJson and writeJson", () => {
  it("hand back the answer read with the schema", async () => {
    answer({ id: 7, name: "Chair", extra: true });
    await expect(getJson("/api/v1/items/7", item)).resolves.toEqual({ id: 7, name: "Chair" });
    answer({ id: 8, name: "Table" }, 201);
    await expect(writeJson("POST", "/api/v1/items", { name: "Table" }, item)).resolves.toEqual({
      id: 8,
      name: "Table",
    });
  });

  it.each<[string, unknown, number, string]>([
    ["the service's own message", { error: "Name is taken." }, 409, "Name is taken."],
    ["the status sentence without one", undefined, 404, statusSentence(404)],
    ["an answer of another shape", { id: "7" }, 200, "The service answered in a way this page cannot read."],
    ["no JSON at all", undefined, 200, "The service answered in a way this page cannot read."],
  ])("fail with %s", async (_case, body, status, message) => {
    answer(body, status);
    const failure = await getJson("/api/v1/items/7", item).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(ApiRequestError);
    expect(failure).toMatchObject({ message, status });
  });
});

describe("statusSentence", () => {
  it("speaks the current language", async () => {
    i18next.addResource("nl", "messages", "message.status_forbidden", "Dat mag u niet.");
    await i18next.changeLanguage("nl");
    expect(statusSentence(403)).toBe("Dat mag u niet.");
    await i18next.changeLanguage("en");
    expect(statusSentence(403)).toBe("You don’t have permission to do that.");
  });
});

describe("resourceKeys", () => {
  it("starts every key with the resource, so invalidating it reaches them all", () => {
    const keys = resourceKeys("documents");
    for (const key of [keys.lists(), keys.list({ page: 2 }), keys.details(), keys.detail(7)]) {
      expect(key.slice(0, 1)).toEqual(keys.all);
    }
    expect(keys.detail(7)).toEqual(keys.detail("7"));
    expect(keys.list({ page: 2 })).not.toEqual(keys.list({ page: 3 }));
  });
});

describe("useInvalidatingMutation", () => {
  it("loads the named queries again after a success, and nothing after a failure", async () => {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const invalidate = vi.spyOn(client, "invalidateQueries");
    const wrapper = ({ children }: { children: ReactNode }) => (
      <QueryClientProvider client={client}>{children}</QueryClientProvider>
    );
    const keys = resourceKeys("units");
    const { result } = renderHook(
      () =>
        useInvalidatingMutation({
          mutationFn: async (name: string) => {
            if (name === "") throw new Error("A name is needed.");
            return { id: 1, name };
          },
          invalidates: (saved) => [keys.lists(), keys.detail(saved.id)],
        }),
      { wrapper },
    );
    await act(() => result.current.mutateAsync("Box"));
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([
      ["units", "list"],
      ["units", "detail", "1"],
    ]);
    invalidate.mockClear();
    await act(() => result.current.mutateAsync("").catch(() => undefined));
    expect(invalidate).not.toHaveBeenCalled();
  });
});
