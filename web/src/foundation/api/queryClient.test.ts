import { QueryObserver } from "@tanstack/react-query";
import { afterEach, describe, expect, it, vi } from "vitest";
import { queryClient } from "./queryClient";

afterEach(() => queryClient.clear());

/** A read whose answers the test lets in one by one, in the order it chooses. */
function reads() {
  const pending: Array<(rows: string[]) => void> = [];
  const queryFn = vi.fn(() => new Promise<string[]>((resolve) => pending.push(resolve)));
  return { queryFn, answer: (index: number, rows: string[]) => pending[index]?.(rows) };
}

describe("an invalidation of a shown query", () => {
  it.each([
    ["its first read is still on its way", undefined],
    ["a later read is on its way", ["held"]],
  ])("asks again when %s, and shows the answer read after the change", async (_name, held) => {
    const { queryFn, answer } = reads();
    if (held) queryClient.setQueryData(["rows"], held);
    const observer = new QueryObserver(queryClient, { queryKey: ["rows"], queryFn, staleTime: 0 });
    const unsubscribe = observer.subscribe(() => undefined);
    expect(queryFn).toHaveBeenCalledTimes(1);

    const refreshed = queryClient.invalidateQueries({ queryKey: ["rows"] });
    expect(queryFn).toHaveBeenCalledTimes(2);
    answer(1, ["before", "saved"]);
    // The read sent before the change answers last, without the saved row.
    answer(0, ["before"]);
    await refreshed;
    await vi.waitFor(() => expect(observer.getCurrentResult().data).toEqual(["before", "saved"]));
    unsubscribe();
  });

  it("leaves a read nothing shows to its caller", async () => {
    const { queryFn, answer } = reads();
    const fetched = queryClient.fetchQuery({ queryKey: ["rows"], queryFn });
    await queryClient.invalidateQueries({ queryKey: ["rows"] });
    answer(0, ["row"]);
    await expect(fetched).resolves.toEqual(["row"]);
    expect(queryFn).toHaveBeenCalledTimes(1);
  });
});
