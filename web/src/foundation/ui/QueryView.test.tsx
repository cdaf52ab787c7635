import { useQuery } from "@tanstack/react-query";
import { act, fireEvent, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { renderWithClient } from "../../test/renderWithClient";
import { QueryView } from "./QueryView";

type Answer = string[] | Error;

/** A list whose fetches answer, in turn, what the test gives; each fetch waits to be let go. */
function heldAnswers() {
  const fetches = vi.fn<() => void>();
  const waiting: Array<(next: Answer) => void> = [];
  const answer = (next: Answer) => {
    const release = waiting.shift();
    if (release === undefined) throw new Error("no fetch is waiting");
    release(next);
  };
  const queryFn = () =>
    new Promise<string[]>((resolve, reject) => {
      fetches();
      waiting.push((next) => (next instanceof Error ? reject(next) : resolve(next)));
    });
  return { queryFn, fetches, answer: (next: Answer) => act(async () => answer(next)) };
}

function Names({ queryFn }: { queryFn: () => Promise<string[]> }) {
  const names = useQuery({ queryKey: ["names"], queryFn });
  return (
    <QueryView query={names} isEmpty={(list) => list.length === 0} empty={<p>No names yet.</p>}>
      {(list) => (
        <ul>
          {list.map((name) => (
            <li key={name}>{name}</li>
          ))}
        </ul>
      )}
    </QueryView>
  );
}

describe("QueryView", () => {
  it("shows the wait, then the failure instead of it, and Retry fetches again", async () => {
    const names = heldAnswers();
    renderWithClient(<Names queryFn={names.queryFn} />);
    expect(screen.getByRole("status")).toHaveTextContent("Loading…");
    await names.answer(new Error("The service did not answer."));
    expect(await screen.findByRole("alert")).toHaveTextContent("The service did not answer.");
    expect(screen.queryByRole("status")).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(names.fetches).toHaveBeenCalledTimes(2);
    await names.answer(["Ada", "Grace"]);
    expect(await screen.findByText("Grace")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("shows the empty state for an answer with nothing in it", async () => {
    const names = heldAnswers();
    renderWithClient(<Names queryFn={names.queryFn} />);
    await names.answer([]);
    expect(await screen.findByText("No names yet.")).toBeInTheDocument();
  });

  it("keeps the data shown when a refetch fails, with the failure above it", async () => {
    const names = heldAnswers();
    const { queryClient } = renderWithClient(<Names queryFn={names.queryFn} />);
    await names.answer(["Ada"]);
    await screen.findByText("Ada");
    await act(async () => {
      void queryClient.refetchQueries({ queryKey: ["names"] });
    });
    await names.answer(new Error("Gone away."));
    expect(await screen.findByRole("alert")).toHaveTextContent("Gone away.");
    expect(screen.getByText("Ada")).toBeInTheDocument();
  });
});
