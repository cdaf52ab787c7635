import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ToastProvider } from "../ui/ToastProvider";
import { DemoCompanyBanner, DemoCompanyHint, DemoCompanyOffer } from "./demoCompany";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../api/apiFetch", () => ({ apiFetch }));
const fetchMe = vi.hoisted(() => vi.fn<() => Promise<unknown>>());
vi.mock("../session/currentUser", () => ({ fetchMe }));
const switchCompany = vi.hoisted(() => vi.fn<(companyId: string | number) => Promise<void>>());
vi.mock("../session/companySwitching", () => ({ switchCompany }));

type Demo = { available: boolean; active: boolean; joined: boolean; companyId: number | null };

function withDemo(demo: Demo | null) {
  fetchMe.mockResolvedValue(demo === null ? null : { demoCompany: demo });
}

function renderPieces() {
  return render(
    <ToastProvider>
      <DemoCompanyOffer />
      <DemoCompanyHint />
      <DemoCompanyBanner />
    </ToastProvider>,
  );
}

/** The offer's button (0) or the hint's (1). */
function exploreButton(index: number): HTMLElement {
  const button = screen.getAllByRole("button", { name: "Explore the demo company" })[index];
  if (!button) throw new Error(`no button ${index}`);
  return button;
}

const offerTitle = "See it working first";
const hintText = "Want to see this filled in?";
const bannerText = /You are in the demo company/;

beforeEach(() => {
  switchCompany.mockResolvedValue(undefined);
});

afterEach(() => {
  vi.clearAllMocks();
});

describe("demo company offer, hint and banner", () => {
  it.each<[string, Demo | null, boolean, boolean]>([
    ["offered", { available: true, active: false, joined: false, companyId: null }, true, false],
    ["already in it", { available: true, active: true, joined: true, companyId: 900 }, false, true],
    ["not available", { available: false, active: false, joined: false, companyId: null }, false, false],
    ["no user", null, false, false],
  ])("%s", async (_name, demo, offered, inDemo) => {
    withDemo(demo);
    renderPieces();
    await waitFor(() => expect(fetchMe).toHaveBeenCalled());
    await act(() => Promise.resolve());
    // The user is read asynchronously; wait for whichever piece should appear, then check the rest.
    if (offered) await screen.findByText(offerTitle);
    if (inDemo) await screen.findByText(bannerText);
    expect(screen.queryByText(offerTitle) !== null).toBe(offered);
    expect(screen.queryByText(hintText) !== null).toBe(offered);
    expect(screen.queryByText(bannerText) !== null).toBe(inDemo);
    if (inDemo) expect(screen.getByRole("status")).toHaveClass("qv-demo-banner");
  });
});

describe("opening the demo company", () => {
  it("joins it first when the user has not, then switches to the company of the answer", async () => {
    withDemo({ available: true, active: false, joined: false, companyId: null });
    apiFetch.mockResolvedValue(new Response(JSON.stringify({ companyId: 900 }), { status: 200 }));
    renderPieces();
    await screen.findByText(offerTitle);
    fireEvent.click(exploreButton(0));
    await waitFor(() => expect(switchCompany).toHaveBeenCalledWith(900));
    expect(apiFetch).toHaveBeenCalledWith("/api/v1/demo-company/join", { method: "POST" });
  });

  it("switches straight to it when the user joined before", async () => {
    withDemo({ available: true, active: false, joined: true, companyId: 900 });
    renderPieces();
    await screen.findByText(offerTitle);
    fireEvent.click(exploreButton(1));
    await waitFor(() => expect(switchCompany).toHaveBeenCalledWith(900));
    expect(apiFetch).not.toHaveBeenCalled();
  });

  it("shows the service's message when joining fails, and the button works again", async () => {
    withDemo({ available: true, active: false, joined: false, companyId: null });
    apiFetch.mockResolvedValue(
      new Response(JSON.stringify({ message: "The demo company is full today." }), { status: 409 }),
    );
    renderPieces();
    await screen.findByText(offerTitle);
    const button = exploreButton(0);
    fireEvent.click(button);
    expect(await screen.findByRole("alert")).toHaveTextContent("The demo company is full today.");
    await waitFor(() => expect(button).toBeEnabled());
    expect(switchCompany).not.toHaveBeenCalled();
  });
});
