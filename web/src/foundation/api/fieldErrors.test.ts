// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { FieldErrorsError, fieldErrorsOf, useSaveErrors } from "./fieldErrors";

describe("fieldErrorsOf", () => {
  it.each([
    [{ errors: { name: "Enter a name." } }, { name: "Enter a name." }],
    [{ errors: { name: ["Too long.", "Taken."] } }, { name: "Too long. Taken." }],
    [{ errors: { name: "", price: [1] } }, {}],
    [{ errors: ["name"] }, {}],
    [{ message: "No." }, {}],
    [null, {}],
  ])("%j reads %j", (body, expected) => {
    expect(fieldErrorsOf(body)).toEqual(expected);
  });
});

describe("useSaveErrors", () => {
  it.each([
    [
      "a 422 with fields",
      new FieldErrorsError("Invalid.", 422, { code: "Taken." }),
      { code: "Taken." },
      null,
    ],
    ["a 422 without fields", new FieldErrorsError("Invalid.", 422, {}), {}, "Invalid."],
    ["a server failure", new FieldErrorsError("Down.", 500, {}), {}, "Down."],
    ["a failure without a message", new Error(""), {}, "Could not save."],
  ])("files %s", (_name, error, errors, failure) => {
    const { result } = renderHook(() => useSaveErrors());
    let announced: string | null = "unset";
    act(() => {
      announced = result.current.fail(error, "Could not save.");
    });
    expect(result.current.errors).toEqual(errors);
    expect(result.current.failure).toBe(failure);
    expect(announced).toBe(failure);
  });

  it("forgets one field as it changes and everything as a save starts", () => {
    const { result } = renderHook(() => useSaveErrors());
    act(() => void result.current.fail(new FieldErrorsError("x", 422, { a: "A.", b: "B." }), "f"));
    act(() => result.current.clearField("a"));
    expect(result.current.errors).toEqual({ b: "B." });
    act(() => void result.current.fail(new Error("Down."), "f"));
    act(() => result.current.clear());
    expect(result.current).toMatchObject({ errors: {}, failure: null });
  });
});
