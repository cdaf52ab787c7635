import { cloneElement, isValidElement, type ReactElement, type ReactNode } from "react";
import { classNames } from "./Button";
import { FieldHelp } from "./FieldHelp";
import { useControlId } from "./Input";

/**
 * What the field gives its control: a control of several elements (a price with its currency)
 * passes them on to the element the label names.
 */
export type FieldControlProps = {
  id?: string;
  isInvalid?: boolean;
  "aria-invalid"?: boolean;
  "aria-describedby"?: string;
};

type ControlProps = FieldControlProps & { inputId?: string };

export type FormFieldProps = {
  label?: ReactNode;
  htmlFor?: string;
  required?: boolean;
  error?: ReactNode;
  help?: ReactNode;
  hint?: ReactNode;
  tip?: string;
  className?: string;
  children: ReactElement<ControlProps>;
};

/** A labelled control with its error or help text; the control gets the ids and invalid state. */
export function FormField({
  label,
  htmlFor,
  required,
  error,
  help,
  hint,
  tip,
  className,
  children,
}: FormFieldProps) {
  const childProps = isValidElement(children) ? children.props : {};
  // A searchable select names its input with `inputId`; the label must point at that input.
  const controlId = useControlId(htmlFor ?? childProps.id ?? childProps.inputId);
  const messageId = `${controlId}-msg`;
  const hasError = error !== undefined && error !== null && error !== "" && error !== false;
  const hasHelp = help !== undefined && help !== null && help !== "";
  const describedBy = [childProps["aria-describedby"], hasError || hasHelp ? messageId : undefined]
    .filter(Boolean)
    .join(" ");
  const control = cloneElement(children, {
    id: controlId,
    isInvalid: hasError || childProps.isInvalid === true,
    ...(hasError ? { "aria-invalid": true } : {}),
    ...(describedBy ? { "aria-describedby": describedBy } : {}),
  });

  return (
    <div className={classNames("mb-3", className)}>
      {(label !== undefined || hint !== undefined) && (
        <div className="d-flex align-items-baseline gap-2">
          {label !== undefined && (
            <label className="form-label" htmlFor={controlId}>
              {label}
              {required && <span className="text-danger ms-1">*</span>}
            </label>
          )}
          {hint !== undefined && <small className="text-muted ms-auto">{hint}</small>}
        </div>
      )}
      {control}
      {hasError ? (
        <div id={messageId} className="field-error" role="alert">
          {error}
        </div>
      ) : (
        <>
          {hasHelp && (
            <small id={messageId} className="form-text text-muted d-block">
              {help}
            </small>
          )}
          <FieldHelp tip={tip} />
        </>
      )}
    </div>
  );
}
