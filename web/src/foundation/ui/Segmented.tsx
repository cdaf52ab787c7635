export type Segment<Value extends string> = { value: Value; label: string };

export type SegmentedProps<Value extends string> = {
  /** The group's accessible name. */
  label: string;
  segments: Segment<Value>[];
  value: Value;
  onChange: (value: Value) => void;
};

/** A row of toggle buttons of which one is chosen: a small choice kept in view in a toolbar. */
export function Segmented<Value extends string>({ label, segments, value, onChange }: SegmentedProps<Value>) {
  return (
    <div className="btn-group btn-group-sm" role="group" aria-label={label}>
      {segments.map((segment) => (
        <button
          key={segment.value}
          type="button"
          className={`btn ${segment.value === value ? "btn-secondary" : "btn-outline-secondary"}`}
          aria-pressed={segment.value === value}
          onClick={() => onChange(segment.value)}
        >
          {segment.label}
        </button>
      ))}
    </div>
  );
}
