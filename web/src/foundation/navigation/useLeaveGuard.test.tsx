import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Link,
  RouterProvider,
} from "@tanstack/react-router";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useLeaveGuard } from "./useLeaveGuard";

function Form() {
  const [text, setText] = useState("");
  useLeaveGuard(text !== "");
  return (
    <>
      <input aria-label="Name" value={text} onChange={(event) => setText(event.target.value)} />
      <Link to="/account">Elsewhere</Link>
    </>
  );
}

function renderForm() {
  const root = createRootRoute();
  const router = createRouter({
    routeTree: root.addChildren([
      createRoute({ getParentRoute: () => root, path: "/", component: Form }),
      createRoute({ getParentRoute: () => root, path: "/account", component: () => <p>Other page</p> }),
    ]),
    history: createMemoryHistory({ initialEntries: ["/"] }),
  });
  render(<RouterProvider router={router} />);
  return router;
}

afterEach(() => vi.restoreAllMocks());

describe("useLeaveGuard", () => {
  it("asks before unsaved changes are left, and stays when the answer is no", async () => {
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    renderForm();
    fireEvent.change(await screen.findByLabelText("Name"), { target: { value: "Ada" } });
    await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
    expect(confirm).toHaveBeenCalledWith("You have changes that are not saved. Leave this page anyway?");
    expect(screen.getByLabelText("Name")).toHaveValue("Ada");
    const unload = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(unload);
    expect(unload.defaultPrevented).toBe(true);
    confirm.mockReturnValue(true);
    await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
    expect(await screen.findByText("Other page")).toBeInTheDocument();
  });

  it("leaves without asking when nothing was changed", async () => {
    const confirm = vi.spyOn(window, "confirm");
    renderForm();
    await screen.findByLabelText("Name");
    const unload = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(unload);
    expect(unload.defaultPrevented).toBe(false);
    await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
    expect(await screen.findByText("Other page")).toBeInTheDocument();
    expect(confirm).not.toHaveBeenCalled();
  });
});
