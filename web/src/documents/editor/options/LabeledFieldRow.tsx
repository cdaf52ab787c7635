import { cloneElement, isValidElement, useId, type ReactElement, type ReactNode } from "react";

export type LabeledFieldRowProps = {
  label: ReactNode;
  labelExtra?: ReactNode;
  children: ReactNode;
};

type FieldProps = { id?: string; inputId?: string };

/**
 * One labelled row of the editor's side panel: the label a third wide on the left, the field on the
 * right. The label points at the child's own id (a searchable select's `inputId`), else at one it
 * gives the child.
 */
export function LabeledFieldRow({ label, labelExtra, children }: LabeledFieldRowProps) {
  const generated = useId();
  const child = isValidElement<FieldProps>(children) ? (children as ReactElement<FieldProps>) : null;
  const own = child?.props.id ?? child?.props.inputId;
  const id = own ?? generated;
  const field = child && own === undefined ? cloneElement(child, { id }) : children;
  return (
    <div className="row g-2 align-items-center mb-2">
      <div className="col-4 text-end">
        <label htmlFor={id} className="qv-field-label col-form-label col-form-label-sm">
          {label}
        </label>
        {labelExtra}
      </div>
      <div className="col-8">{field}</div>
    </div>
  );
}
