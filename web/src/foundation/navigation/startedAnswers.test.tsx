// @vitest-environment jsdom
import {
  Outlet,
  RouterProvider,
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  useSearch,
} from "@tanstack/react-router";
import { render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { drawWithStartedAnswers, startRouteData } from "./startData";

/** An answer the test lets in when it chooses. */
type Answer = { promise: Promise<void>; arrive: () => void };
const answer = (): Answer => {
  let arrive = () => {};
  const promise = new Promise<void>((resolve) => (arrive = resolve));
  return { promise, arrive };
};

let pending: Answer[] = [];
let arrived = 0;
/** What the list page drew, in order: its rows once the answer is in, else its skeleton. */
let drawn: string[] = [];

beforeAll(() => {
  // The router scrolls to the top of each page; the test's window has nothing to scroll.
  window.scrollTo = () => undefined;
});

afterEach(() => {
  pending = [];
  arrived = 0;
  drawn = [];
});

function ListPage() {
  const { page } = useSearch({ strict: false }) as { page?: number };
  const text = arrived > 0 ? `rows of page ${page ?? 1}` : "skeleton";
  drawn.push(text);
  return <p>{text}</p>;
}

function appAt(start: string, limitMs: number) {
  const rootRoute = createRootRoute({
    component: () => <Outlet />,
    beforeLoad: ({ location }) => {
      const [matched, params] = router.getMatchedRoutes(location.pathname);
      startRouteData(matched, location.search, params, location.href);
    },
  });
  const fromRoute = createRoute({
    getParentRoute: () => rootRoute,
    path: "/from",
    component: () => <p>the page before</p>,
  });
  const listRoute = createRoute({
    getParentRoute: () => rootRoute,
    path: "/list",
    component: ListPage,
    validateSearch: (search: Record<string, unknown>) => ({ page: Number(search.page ?? 1) }),
    staticData: {
      startData: () => {
        const next = answer();
        pending.push(next);
        return next.promise.then(() => {
          arrived += 1;
        });
      },
    },
  });
  const router = createRouter({
    routeTree: rootRoute.addChildren([fromRoute, listRoute]),
    history: createMemoryHistory({ initialEntries: [start] }),
  });
  drawWithStartedAnswers(router, limitMs);
  render(<RouterProvider router={router} />);
  return router;
}

describe("a switch to a page that starts its answers", () => {
  it("leaves the page before in place until the answers are in, then draws the page once, with them", async () => {
    const router = appAt("/from", 5_000);
    await screen.findByText("the page before");
    router.history.push("/list");
    await waitFor(() => expect(pending).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.getByText("the page before")).toBeTruthy();

    pending[0]?.arrive();
    await screen.findByText("rows of page 1");
    expect(drawn.every((text) => text === "rows of page 1")).toBe(true);
  });

  it("draws the page without them once the wait is over", async () => {
    const router = appAt("/from", 50);
    await screen.findByText("the page before");
    router.history.push("/list");
    await screen.findByText("skeleton");
    expect(pending).toHaveLength(1);
  });

  it("draws the first page of a visit at once", async () => {
    appAt("/list", 5_000);
    await screen.findByText("skeleton");
  });

  it("never waits on a change of the search values within the page", async () => {
    const router = appAt("/from", 5_000);
    await screen.findByText("the page before");
    router.history.push("/list");
    await waitFor(() => expect(pending).toHaveLength(1));
    pending[0]?.arrive();
    await screen.findByText("rows of page 1");

    router.history.push("/list?page=2");
    await screen.findByText("rows of page 2");
    expect(pending).toHaveLength(2);
  });
});
