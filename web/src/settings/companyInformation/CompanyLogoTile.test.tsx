import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { CompanyLogoTile as CompanyLogoTileType } from "./CompanyLogoTile";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });
const api = (path: string) => `${testApiOrigin}${path}`;

let CompanyLogoTile: typeof CompanyLogoTileType;

beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ CompanyLogoTile } = await import("./CompanyLogoTile"));
});

const logo = () => new File([new Uint8Array(64)], "logo.png", { type: "image/png" });

describe("CompanyLogoTile", () => {
  it.each([
    ["a proxy's page without a message", () => new HttpResponse("<html>Too large</html>", { status: 413 })],
    [
      "the service's own message",
      () => HttpResponse.json({ error: "The file is too large." }, { status: 413 }),
    ],
  ])("shows a refused upload (%s) as a failure, never as saved", async (_case, answer) => {
    server.use(http.post(api("/api/v1/company-logo-upload"), answer));
    renderWithClient(<CompanyLogoTile logoUrl={null} />);
    await userEvent.upload(screen.getByLabelText("Company logo"), logo());
    const alert = await screen.findByRole("alert");
    expect(alert).toHaveTextContent(/too large/i);
    expect(screen.queryByText(/saved/i)).toBeNull();
    expect(screen.queryByRole("img")).toBeNull();
  });
});
