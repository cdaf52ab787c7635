import { screen } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderInApp } from "../../test/renderInApp";
import type { HoursPage as HoursPageType, HoursPageProps } from "./HoursPage";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });

let HoursPage: typeof HoursPageType;

beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ HoursPage } = await import("./HoursPage"));
});

const answerChoices = (answer: () => Response) =>
  server.use(http.get(`${testApiOrigin}/api/v1/projects`, answer));

function renderPage(props: Partial<HoursPageProps>) {
  return renderInApp(
    <HoursPage
      back={{ to: "/account" }}
      title="Submit for approval"
      heading="Hours to submit"
      idPrefix="test"
      allHoursLabel="All hours not yet approved"
      accountId=""
      projectId={undefined}
      onChoose={() => undefined}
      chooseCustomer="Choose a customer to see the hours you can submit."
      {...props}
    >
      {(hours) => <p>Work on the hours {hours.period ? "of a period" : "all open"}</p>}
    </HoursPage>,
  );
}

describe("HoursPage", () => {
  it("shows the choice's failed load and, with no customer, asks for one instead of the page's work", async () => {
    answerChoices(() => HttpResponse.json({ message: "The projects could not be read." }, { status: 500 }));
    await renderPage({});
    expect(await screen.findByText("The projects could not be read.")).toBeInTheDocument();
    expect(screen.getByText("Choose a customer to see the hours you can submit.")).toBeInTheDocument();
    expect(screen.queryByText(/Work on the hours/)).not.toBeInTheDocument();
  });

  it("with a customer does the page's work on all open hours; a notice takes the choice's place", async () => {
    answerChoices(() => HttpResponse.json({ projects: [{ id: "1", name: "Site", accountId: "7" }] }));
    await renderPage({ accountId: "7", notice: <p>Invoicing the hours of an approved approval.</p> });
    expect(screen.getByText("Work on the hours all open")).toBeInTheDocument();
    expect(screen.getByText("Invoicing the hours of an approved approval.")).toBeInTheDocument();
    expect(screen.queryByText("All hours not yet approved")).not.toBeInTheDocument();
    expect(screen.queryByText("Choose a customer to see the hours you can submit.")).not.toBeInTheDocument();
  });
});
