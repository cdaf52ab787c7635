import { render, screen } from "@testing-library/react";
import { lazy, Suspense, type ComponentType } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import "../i18n/i18n";
import { PartBoundary } from "./PartBoundary";

function Broken(): never {
  throw new Error("drawing failed");
}

const neverArrives = lazy<ComponentType>(() => Promise.reject(new Error("Failed to fetch module")));

describe("PartBoundary", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["a part that throws while drawing", Broken],
    ["a part whose code does not arrive", neverArrives],
  ])("keeps %s inside the part; the rest of the page stays", async (_case, Part) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <div>
        <p>Unsaved design</p>
        <PartBoundary>
          <Suspense fallback={null}>
            <Part />
          </Suspense>
        </PartBoundary>
      </div>,
    );
    expect(await screen.findByRole("alert")).toHaveTextContent(
      "This part could not be loaded. Save your work and reload the page.",
    );
    expect(screen.getByText("Unsaved design")).toBeInTheDocument();
  });

  it("draws its part when nothing fails", () => {
    render(
      <PartBoundary>
        <p>Rich text</p>
      </PartBoundary>,
    );
    expect(screen.getByText("Rich text")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
