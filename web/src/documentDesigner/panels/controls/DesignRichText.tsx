import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";

export type DesignRichTextProps = {
  value: string | null | undefined;
  onChange: (html: string) => void;
  disabled?: boolean;
  label?: string;
};

/** The designer's rich-text field: five rows; an emptied editor reports "". */
export function DesignRichText({ value, onChange, disabled = false, label }: DesignRichTextProps) {
  return (
    <div
      className={`doc-editor__rich-text${disabled ? " is-disabled" : ""}`}
      aria-disabled={disabled || undefined}
    >
      <div inert={disabled}>
        <RichTextEditor
          value={typeof value === "string" ? value : ""}
          onChange={(html) => {
            if (!disabled) onChange(html ?? "");
          }}
          label={label}
          rows={5}
        />
      </div>
    </div>
  );
}
