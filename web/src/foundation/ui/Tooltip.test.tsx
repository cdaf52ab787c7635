import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { Tooltip } from "./Tooltip";

describe("Tooltip", () => {
  afterEach(() => vi.useRealTimers());

  it("shows its label 120 ms after the pointer enters and hides it when the pointer leaves", () => {
    vi.useFakeTimers();
    render(
      <Tooltip label="Open account">
        <a href="#a">Acme</a>
      </Tooltip>,
    );
    const anchor = screen.getByText("Acme").parentElement as HTMLElement;
    fireEvent.mouseEnter(anchor);
    act(() => vi.advanceTimersByTime(100));
    expect(screen.queryByRole("tooltip")).toBeNull();
    act(() => vi.advanceTimersByTime(20));
    expect(screen.getByRole("tooltip")).toHaveTextContent("Open account");
    expect(anchor).toHaveAttribute("aria-describedby", screen.getByRole("tooltip").id);
    fireEvent.mouseLeave(anchor);
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("shows on keyboard focus and closes on Escape", async () => {
    render(
      <Tooltip label="View payments">
        <a href="#p">Paid</a>
      </Tooltip>,
    );
    await userEvent.tab();
    expect(screen.getByText("Paid")).toHaveFocus();
    expect(screen.getByRole("tooltip")).toHaveTextContent("View payments");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("tooltip")).toBeNull();
  });

  it("a pointer that leaves before the delay never opens it, and an empty label never shows", () => {
    vi.useFakeTimers();
    render(
      <>
        <Tooltip label="Later">
          <span>first</span>
        </Tooltip>
        <Tooltip label="">
          <span>second</span>
        </Tooltip>
      </>,
    );
    const first = screen.getByText("first").parentElement as HTMLElement;
    fireEvent.mouseEnter(first);
    fireEvent.mouseLeave(first);
    fireEvent.mouseEnter(screen.getByText("second").parentElement as HTMLElement);
    act(() => vi.advanceTimersByTime(500));
    expect(screen.queryByRole("tooltip")).toBeNull();
  });
});
