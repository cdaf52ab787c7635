export type TileSkeletonProps = { lines: number };

/** Shimmering placeholder lines in a form tile while its data loads. */
export function TileSkeleton({ lines }: TileSkeletonProps) {
  return (
    <div className="qv-form-tile" aria-busy="true">
      {Array.from({ length: lines }, (_, index) => (
        <span key={index} className="app-skeleton account-skeleton-line" data-width={index % 3} />
      ))}
    </div>
  );
}
