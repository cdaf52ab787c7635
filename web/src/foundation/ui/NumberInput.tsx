import {
  forwardRef,
  useEffect,
  useImperativeHandle,
  useRef,
  useState,
  type ChangeEvent,
  type FocusEvent,
} from "react";
import {
  editableNumber,
  notANumberMessage,
  parseTypedNumber,
  userSeparators,
  type TypedNumber,
} from "../format/typedNumber";
import { translate } from "../i18n/i18n";
import { classNames } from "./Button";
import { Input, useControlId, type InputProps } from "./Input";

export type NumberInputProps = Omit<
  InputProps,
  "value" | "defaultValue" | "onChange" | "type" | "min" | "max"
> & {
  /** The number, or its point-decimal text ("12.50"); null or "" for none. */
  value?: number | string | null;
  /** The first value of a field that keeps its own value (no `value` given). */
  defaultValue?: number | string | null;
  /**
   * Each readable change: the number (null when emptied) and its point-decimal text ("" when
   * emptied). Text that is not a number, or a number outside min and max, is not reported.
   */
  onValueChange?: (value: number | null, text: string) => void;
  /** Like a text field's change, with the point-decimal text as the target's value. */
  onChange?: (event: ChangeEvent<HTMLInputElement>) => void;
  min?: number;
  max?: number;
  /** Only whole numbers (pieces, days): a fraction is refused at the field. */
  whole?: boolean;
  /** A bare input with only the given classes (grids draw their own cells). */
  bare?: boolean;
};

function rangeMessage(value: number, min?: number, max?: number): string | null {
  const shown = (limit: number) => editableNumber(limit);
  if (min !== undefined && max !== undefined && (value < min || value > max)) {
    return translate("message.enter_a_number_between", "Enter a number from {{min}} to {{max}}.", {
      min: shown(min),
      max: shown(max),
    });
  }
  if (min !== undefined && value < min) {
    return translate("message.enter_a_number_of_at_least", "Enter a number of at least {{min}}.", {
      min: shown(min),
    });
  }
  if (max !== undefined && value > max) {
    return translate("message.enter_a_number_of_at_most", "Enter a number of at most {{max}}.", {
      max: shown(max),
    });
  }
  return null;
}

/** The message for a typed text: not a number, not whole, or out of range; null when it may be used. */
export function typedNumberProblem(
  typed: TypedNumber,
  min?: number,
  max?: number,
  whole = false,
): string | null {
  if (typed.kind === "invalid") return notANumberMessage();
  if (typed.kind !== "number") return null;
  if (whole && !Number.isInteger(typed.value)) {
    return translate("message.enter_a_whole_number", "Enter a whole number.");
  }
  return rangeMessage(typed.value, min, max);
}

function sameNumber(value: NumberInputProps["value"], typed: TypedNumber): boolean {
  // A parent that shows 0 as an empty field is told 0 and answers with the empty value.
  if (value === null || value === undefined || value === "") {
    return typed.kind === "empty" || (typed.kind === "number" && typed.value === 0);
  }
  return typed.kind === "number" && Number(value) === typed.value;
}

/**
 * A field for amounts, prices, quantities and percentages in the user's own number format. The
 * text typed stays as it is while the field has the focus (no digit, sign or point is rewritten);
 * it is shown again from the value once the focus leaves. Text that is not a number, or a number
 * out of range, keeps its text, marks the field and says why under it, and is never reported; the
 * field is then invalid for the form's own validation too.
 */
export const NumberInput = forwardRef<HTMLInputElement, NumberInputProps>(function NumberInput(
  {
    value: given,
    defaultValue,
    onValueChange,
    onChange,
    min,
    max,
    whole = false,
    bare = false,
    id,
    className,
    onFocus,
    onBlur,
    isInvalid,
    size,
    prefix,
    suffix,
    ...rest
  },
  ref,
) {
  const [own, setOwn] = useState(defaultValue);
  const value = given === undefined && defaultValue !== undefined ? own : given;
  const fieldId = useControlId(id);
  const field = useRef<HTMLInputElement>(null);
  useImperativeHandle(ref, () => field.current as HTMLInputElement);
  const [focused, setFocused] = useState(false);
  const focusedRef = useRef(false);
  const [text, setText] = useState(() => editableNumber(value));
  const [problem, setProblem] = useState<string | null>(null);
  const [touched, setTouched] = useState(false);

  // A value set from outside (a loaded record, a computed figure) replaces the text, unless it
  // is the number the text already says and the field has the focus: a field the user has left
  // shows the value as it is written now ("120" typed and saved comes back as "120.00").
  const textRef = useRef(text);
  textRef.current = text;
  useEffect(() => {
    const typed = parseTypedNumber(textRef.current);
    // The same number is checked again, as the range may have changed (an amount that becomes
    // a percentage).
    if (sameNumber(value, typed)) {
      const message = typedNumberProblem(typed, min, max, whole);
      setProblem(message);
      if (message === null && !focusedRef.current) setText(editableNumber(value));
      return;
    }
    if (typedNumberProblem(typed, min, max, whole) !== null) return;
    setText(editableNumber(value));
    setProblem(null);
  }, [value, min, max, whole]);

  useEffect(() => {
    field.current?.setCustomValidity(problem ?? "");
  }, [problem]);

  const change = (event: ChangeEvent<HTMLInputElement>) => {
    const typedText = event.target.value;
    setText(typedText);
    const typed = parseTypedNumber(typedText);
    const message = typedNumberProblem(typed, min, max, whole);
    setProblem(message);
    if (message !== null || typed.kind === "invalid") return;
    const number = typed.kind === "number" ? typed.value : null;
    const canonical = typed.kind === "number" ? typed.text : "";
    setOwn(canonical);
    onValueChange?.(number, canonical);
    if (onChange) {
      const target = { value: canonical, name: event.target.name, id: event.target.id };
      onChange({ ...event, target, currentTarget: target } as unknown as ChangeEvent<HTMLInputElement>);
    }
  };

  const shownProblem = problem !== null && (touched || !focused) ? problem : null;
  const messageId = `${fieldId}-number`;
  const describedBy = [rest["aria-describedby"], shownProblem ? messageId : undefined]
    .filter(Boolean)
    .join(" ");
  const { decimal } = userSeparators();
  const invalid = isInvalid || shownProblem !== null;
  const fieldProps = {
    ref: field,
    id: fieldId,
    type: "text",
    inputMode: whole ? ("numeric" as const) : ("decimal" as const),
    autoComplete: "off",
    ...rest,
    value: text,
    "aria-invalid": invalid || undefined,
    "aria-describedby": describedBy || undefined,
    "data-decimal-separator": decimal,
    onFocus: (event: FocusEvent<HTMLInputElement>) => {
      focusedRef.current = true;
      setFocused(true);
      onFocus?.(event);
    },
    onBlur: (event: FocusEvent<HTMLInputElement>) => {
      focusedRef.current = false;
      setFocused(false);
      if (problem !== null) setTouched(true);
      else setText(editableNumber(value));
      onBlur?.(event);
    },
    onChange: change,
  };
  return (
    <>
      {bare ? (
        <input {...fieldProps} className={classNames("qv-number", invalid && "is-invalid", className)} />
      ) : (
        <Input
          {...fieldProps}
          size={size}
          prefix={prefix}
          suffix={suffix}
          isInvalid={invalid}
          className={classNames("qv-number", className)}
        />
      )}
      {shownProblem && (
        <div id={messageId} className="field-error d-block" role="alert">
          {shownProblem}
        </div>
      )}
    </>
  );
});
