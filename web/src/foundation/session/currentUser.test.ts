// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";
import { clearSession } from "./clearSession";
import { fetchMe, knownUser, resetMeCache } from "./currentUser";

const user = {
  firstName: "Ann",
  lastName: "Berg",
  email: "ann@example.com",
  locale: "nl",
  registerConfirmed: true,
  hasCompany: true,
  companies: [{ id: 7, name: "Berg BV", isActive: true }],
  permissions: ["COMPANYADMIN.ACTIVE"],
  taxTerm: "BTW",
};
const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status });

beforeEach(() => {
  localStorage.clear();
  resetMeCache();
  localStorage.setItem("qv_jwt", "t1");
});

describe("fetchMe", () => {
  it("answers null without a token and asks nothing", async () => {
    localStorage.clear();
    const fetchMock = vi.fn();
    vi.stubGlobal("fetch", fetchMock);
    expect(await fetchMe()).toBeNull();
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("asks once and keeps the user until reset, forced or cleared", async () => {
    const fetchMock = vi.fn(async () => json(user));
    vi.stubGlobal("fetch", fetchMock);
    const [a, b] = await Promise.all([fetchMe(), fetchMe()]);
    expect(a).toMatchObject({ email: "ann@example.com", taxTerm: "BTW" });
    expect(b).toBe(a);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(fetchMock.mock.calls[0]).toEqual([
      expect.stringMatching(/\/api\/v1\/me$/),
      expect.objectContaining({ signal: expect.any(AbortSignal) }),
    ]);
    await fetchMe(true);
    expect(fetchMock).toHaveBeenCalledTimes(2);
    resetMeCache();
    await fetchMe();
    expect(fetchMock).toHaveBeenCalledTimes(3);
    clearSession();
    localStorage.setItem("qv_jwt", "t2");
    await fetchMe();
    expect(fetchMock).toHaveBeenCalledTimes(4);
  });

  it.each([
    ["an error answer", () => json({ message: "down" }, 500)],
    ["a network failure", () => Promise.reject(new TypeError("offline"))],
    ["an answer that is not a user", () => json({ hello: "world" })],
  ])("answers null after %s and asks again next time", async (_case, failure) => {
    const fetchMock = vi.fn().mockImplementationOnce(failure).mockResolvedValueOnce(json(user));
    vi.stubGlobal("fetch", fetchMock);
    expect(await fetchMe()).toBeNull();
    expect(await fetchMe()).toMatchObject({ firstName: "Ann" });
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });
});

describe("knownUser", () => {
  it("is the kept user once its answer is in, and nobody while it is asked for again", async () => {
    let answer: (response: Response) => void = () => {};
    vi.stubGlobal(
      "fetch",
      vi.fn(() => new Promise<Response>((resolve) => (answer = resolve))),
    );
    const first = fetchMe();
    expect(knownUser()).toBeNull();
    answer(json(user));
    await first;
    expect(knownUser()).toMatchObject({ email: "ann@example.com" });
    const again = fetchMe(true);
    expect(knownUser()).toBeNull();
    answer(json({ ...user, email: "ann@berg.example" }));
    await again;
    expect(knownUser()).toMatchObject({ email: "ann@berg.example" });
    resetMeCache();
    expect(knownUser()).toBeNull();
  });

  it("is nobody without a token, and after an answer that is not a user", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => json(user)),
    );
    await fetchMe();
    localStorage.removeItem("qv_jwt");
    expect(knownUser()).toBeNull();
    localStorage.setItem("qv_jwt", "t1");
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => json({ message: "down" }, 500)),
    );
    await fetchMe(true);
    expect(knownUser()).toBeNull();
  });
});
