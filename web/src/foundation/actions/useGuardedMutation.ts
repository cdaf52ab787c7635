import {
  useMutation,
  type DefaultError,
  type MutateOptions,
  type UseMutationOptions,
  type UseMutationResult,
} from "@tanstack/react-query";
import { useCallback, useState } from "react";
import { createSingleFlight, flightKey } from "./singleFlight";

/**
 * The client's one way to change data on the service. A call made while an equal call of the
 * same hook has not settled starts nothing: `mutateAsync` answers the running call's promise,
 * `mutate` is dropped. Equal means the same variables, so a second press of one button, or a
 * second Enter, is one request, while two rows' actions of one list still run side by side.
 */
export function useGuardedMutation<
  TData = unknown,
  TError = DefaultError,
  TVariables = void,
  TContext = unknown,
>(
  options: UseMutationOptions<TData, TError, TVariables, TContext>,
): UseMutationResult<TData, TError, TVariables, TContext> {
  const mutation = useMutation(options);
  const [flight] = useState(createSingleFlight);
  const { mutateAsync: startAsync } = mutation;

  const mutateAsync = useCallback(
    (variables: TVariables, callbacks?: MutateOptions<TData, TError, TVariables, TContext>) =>
      flight(flightKey(variables), () => startAsync(variables, callbacks)),
    [flight, startAsync],
  );
  const mutate = useCallback(
    (variables: TVariables, callbacks?: MutateOptions<TData, TError, TVariables, TContext>) => {
      // The failure reaches the hook's and the call's onError; the promise itself is not awaited.
      mutateAsync(variables, callbacks).catch(() => undefined);
    },
    [mutateAsync],
  );
  return { ...mutation, mutate, mutateAsync } as UseMutationResult<TData, TError, TVariables, TContext>;
}
